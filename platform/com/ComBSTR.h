// The owner of a system string. Any module may free what another one stored.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string_view>

#include "platform/win32/Scope.h"

namespace ATL {

class CComBSTR : NonCopyable {
public:
    ~CComBSTR() { Empty(); }

    void Empty() { SysFreeString(std::exchange(m_str, nullptr)); }

    // False, and empty, when memory has run out.
    bool Assign(std::wstring_view text) {
        Empty();
        m_str = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return m_str != nullptr;
    }

    BSTR m_str = nullptr;
};

}  // namespace ATL

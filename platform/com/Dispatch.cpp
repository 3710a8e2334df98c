#include "platform/com/Dispatch.h"

namespace ATL {

HRESULT CComTypeInfoHolder::Load(LCID locale) {
    if (m_info) return S_OK;

    // The system finds only a library of the caller's language or a neutral one; English is the last resort.
    constexpr LCID kEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    ComPtr<ITypeLib> library;
    HRESULT result = LoadRegTypeLib(m_libraryId, m_major, m_minor, locale, library.put());
    if (FAILED(result)) result = LoadRegTypeLib(m_libraryId, m_major, m_minor, kEnglish, library.put());
    return FAILED(result) ? result : library->GetTypeInfoOfGuid(m_iid, m_info.put());
}

}  // namespace ATL

#include "platform/ui/Exception.h"

#include <cwchar>

#include "platform/ui/App.h"

namespace {

CException CaughtException() noexcept {
    try {
        throw;
    } catch (const CException& exception) {
        return exception;
    } catch (const CMemoryException&) {
        return COleException(HRESULT_FROM_WIN32(ERROR_OUTOFMEMORY));
    } catch (...) {
        return COleException(E_UNEXPECTED);
    }
}

}  // namespace

void CException::GetErrorMessage(std::span<wchar_t> buffer) const {
    const HMODULE module = m_textModule ? GetModuleHandleW(m_textModule) : nullptr;
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                        (module ? FORMAT_MESSAGE_FROM_HMODULE : 0);
    if (FormatMessageW(flags, module, m_code, 0, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr))
        return;
    const bool isResult = FAILED(static_cast<HRESULT>(m_code));
    _snwprintf_s(buffer.data(), buffer.size(), _TRUNCATE, isResult ? L"Error 0x%08lX" : L"Error %lu", m_code);
}

void AfxProcessWndProcException() noexcept {
    wchar_t text[512];
    CaughtException().GetErrorMessage(text);
    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
}

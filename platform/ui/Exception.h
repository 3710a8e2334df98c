// The framework's exceptions, thrown by value, and their report to the user.
#pragma once

#include <windows.h>

#include <new>
#include <span>
#include <string>

class CException {
public:
    DWORD Code() const { return m_code; }

    // The system's text for the code. It allocates nothing, so it also works when memory has run out.
    void GetErrorMessage(std::span<wchar_t> buffer) const;

protected:
    explicit CException(DWORD code, const wchar_t* textModule = nullptr)
        : m_code(code), m_textModule(textModule) {}

private:
    DWORD m_code;
    const wchar_t* m_textModule;  // a loaded module that has texts beyond the system's
};

using CMemoryException = std::bad_alloc;

class COleException : public CException {
public:
    explicit COleException(HRESULT result) : CException(result) {}
};

class CInternetException : public CException {
public:
    explicit CInternetException(DWORD error) : CException(error, L"wininet.dll") {}
};

class CFileException : public CException {
public:
    [[noreturn]] static void ThrowOsError(DWORD error, const wchar_t* path) {
        throw CFileException(error, path);
    }

    std::wstring m_strFileName;

private:
    CFileException(DWORD error, const wchar_t* path) : CException(error), m_strFileName(path) {}
};

// Call inside a catch block: shows the exception being handled in a box with a stop icon.
void AfxProcessWndProcException() noexcept;

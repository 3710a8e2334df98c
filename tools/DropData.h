// A selection made by hand: a data object that serves one block of bytes as CF_HDROP.
#pragma once

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Handles.h"

// A drop list of wide or of ANSI paths.
template <class Text>
std::string DropBlock(const std::vector<Text>& paths) {
    using Char = typename Text::value_type;
    const DROPFILES header{.pFiles = sizeof(header), .fWide = sizeof(Char) > 1};
    std::string block(reinterpret_cast<const char*>(&header), sizeof(header));
    for (const Text& path : paths)
        block.append(reinterpret_cast<const char*>(path.c_str()), (path.size() + 1) * sizeof(Char));
    return block.append(sizeof(Char), '\0');
}

// Lives in its creator's scope. Every medium that it hands out counts as a reference until it is released.
class DropData final : public IDataObject {
public:
    explicit DropData(const std::string& block) : m_memory(GlobalAlloc(GMEM_MOVEABLE, block.size())) {
        if (const LockedGlobal lock(m_memory.get()); lock)
            std::memcpy(lock.Bytes().data(), block.data(), block.size());
    }

    bool IsInUse() const { return m_references > 0 || (GlobalFlags(m_memory.get()) & GMEM_LOCKCOUNT) != 0; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IUnknown || iid == IID_IDataObject ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override { return --m_references; }

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (FAILED(QueryGetData(format))) return DV_E_FORMATETC;
        *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = m_memory.get(), .pUnkForRelease = this};
        AddRef();
        return S_OK;
    }
    STDMETHODIMP QueryGetData(FORMATETC* format) override {
        const bool served = format->cfFormat == CF_HDROP && format->dwAspect == DVASPECT_CONTENT &&
                            (format->tymed & TYMED_HGLOBAL);
        return served ? S_OK : DV_E_FORMATETC;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    UniqueGlobal m_memory;
    ULONG m_references = 0;
};

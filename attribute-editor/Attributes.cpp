#include "attribute-editor/Attributes.h"

#include "platform/ui/FileStatus.h"

namespace {

constexpr DWORD kAllBoxAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
constexpr DWORD kEditedAttributes = kAllBoxAttributes | FILE_ATTRIBUTE_NORMAL;

}  // namespace

BYTE SharedAttributes(const std::list<std::wstring>& paths) {
    std::optional<BYTE> shared;
    for (const std::wstring& path : paths) {
        CFileStatus status;
        if (!CFile::GetStatus(path.c_str(), status)) continue;
        if (shared && *shared != status.m_attribute) return kMixedAttributes;
        shared = status.m_attribute;
    }
    return shared.value_or(kMixedAttributes);
}

AttributeRequest MakeAttributeRequest(bool normal, const BoxStates& boxes) {
    DWORD set = 0;
    DWORD clear = 0;
    for (size_t box = 0; box < boxes.size(); ++box) {
        if (boxes[box] == BST_CHECKED) set |= kBoxAttributes[box];
        if (boxes[box] == BST_UNCHECKED) clear |= kBoxAttributes[box];
    }
    if (normal || clear == kAllBoxAttributes) return FILE_ATTRIBUTE_NORMAL;
    return MAKELONG(set, clear);
}

std::optional<DWORD> AttributesToWrite(DWORD current, AttributeRequest request) {
    const DWORD set = LOWORD(request);
    const DWORD clear = HIWORD(request);
    const bool reset = set & FILE_ATTRIBUTE_NORMAL;
    const DWORD target = reset ? FILE_ATTRIBUTE_NORMAL : set | (current & kAllBoxAttributes & ~clear);
    if (target == (current & kEditedAttributes)) return std::nullopt;

    // A reset also drops the attributes that have no box; anything else leaves them alone.
    return reset ? target : target | (current & ~(kEditedAttributes | kUnsettableAttributes));
}

bool ApplyAttributes(const wchar_t* path, AttributeRequest request) {
    const DWORD current = GetFileAttributesW(path);
    if (current == INVALID_FILE_ATTRIBUTES) return false;
    const auto attributes = AttributesToWrite(current, request);
    return !attributes || SetFileAttributesW(path, *attributes);
}

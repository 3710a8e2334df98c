#include "platform/com/Registrar.h"

#include <algorithm>

#include "platform/win32/Registry.h"

namespace ATL {
namespace {

constexpr REGSAM kAccess = KEY_READ | KEY_WRITE;
constexpr int kMaxDepth = 32;

struct MalformedScript {};

enum class Removal { WhenEmpty, Never, WithSubtree };

struct Value {
    std::wstring name;  // empty for the key's default value
    std::wstring text;
};

struct Key {
    std::wstring name;
    Removal removal = Removal::WhenEmpty;
    std::vector<Value> values;
    std::vector<Key> subkeys;
};

bool SameName(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

void Require(bool wellFormed) {
    if (!wellFormed) throw MalformedScript();
}

class Parser {
public:
    explicit Parser(std::wstring_view script) : m_rest(script) {}

    Key ParseScript() {
        Key root;
        Require(Accept(L"HKCR") && Accept(L"{"));
        ParseBody(root, 0);
        Require(NextWord().empty());
        return root;
    }

private:
    // The characters up to the next white space, which stay to be taken.
    std::wstring_view NextWord() {
        constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kWhiteSpace), m_rest.size()));
        return m_rest.substr(0, m_rest.find_first_of(kWhiteSpace));
    }

    bool Accept(std::wstring_view keyword) {
        if (!SameName(NextWord(), keyword)) return false;
        m_rest.remove_prefix(keyword.size());
        return true;
    }

    std::wstring ParseQuoted() {
        Require(NextWord().starts_with(L'\''));
        std::wstring text;
        while (true) {
            const size_t close = m_rest.find(L'\'', 1);
            Require(close != m_rest.npos);
            text += m_rest.substr(1, close - 1);
            m_rest.remove_prefix(close + 1);
            if (!m_rest.starts_with(L'\'')) return text;
            text += L'\'';
        }
    }

    std::wstring ParseName() {
        const std::wstring_view word = NextWord();
        if (word.starts_with(L'\'')) return ParseQuoted();
        Require(!word.empty() && word != L"{" && word != L"}" && word != L"=");
        m_rest.remove_prefix(word.size());
        return std::wstring(word);
    }

    std::wstring ParseText() {
        Require(Accept(L"s"));
        return ParseQuoted();
    }

    Key ParseKey(int depth) {
        Key key;
        if (Accept(L"NoRemove"))
            key.removal = Removal::Never;
        else if (Accept(L"ForceRemove"))
            key.removal = Removal::WithSubtree;

        // To the registry an empty name is the parent itself, and a null character ends a name early.
        key.name = ParseName();
        Require(!key.name.empty() && key.name.find_first_of(L"\\\0", 0, 2) == key.name.npos);

        if (Accept(L"=")) key.values.push_back({L"", ParseText()});
        if (Accept(L"{")) ParseBody(key, depth + 1);
        return key;
    }

    void ParseBody(Key& key, int depth) {
        Require(depth < kMaxDepth);
        while (!Accept(L"}")) {
            if (Accept(L"val")) {
                std::wstring name = ParseName();
                Require(Accept(L"="));
                key.values.push_back({std::move(name), ParseText()});
            } else {
                key.subkeys.push_back(ParseKey(depth));
            }
        }
    }

    std::wstring_view m_rest;
};

LSTATUS AllowMissing(LSTATUS status) {
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

LSTATUS DeleteSubtree(HKEY parent, const Key& key) {
    const UniqueKey opened = OpenKey(parent, key.name.c_str(), kAccess | DELETE);
    if (!opened) return AllowMissing(GetLastError());
    if (const LSTATUS error = RegDeleteTreeW(opened.get(), nullptr)) return error;
    return RegDeleteKeyW(parent, key.name.c_str());
}

bool HasSubkeys(HKEY key) {
    DWORD count = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr);
    return count > 0;
}

LSTATUS WriteContents(HKEY handle, const Key& key) {
    for (const Value& value : key.values)
        if (const LSTATUS error = WriteString(handle, value.name.c_str(), value.text)) return error;

    for (const Key& subkey : key.subkeys) {
        if (subkey.removal == Removal::WithSubtree)
            if (const LSTATUS error = DeleteSubtree(handle, subkey)) return error;
        const UniqueKey created = CreateKey(handle, subkey.name.c_str(), kAccess);
        if (!created) return GetLastError();
        if (const LSTATUS error = WriteContents(created.get(), subkey)) return error;
    }
    return ERROR_SUCCESS;
}

LSTATUS RemoveContents(HKEY handle, const Key& key);

LSTATUS RemoveKey(HKEY parent, const Key& key) {
    if (key.removal == Removal::WithSubtree) return DeleteSubtree(parent, key);

    const UniqueKey opened = OpenKey(parent, key.name.c_str(), kAccess);
    if (!opened) return AllowMissing(GetLastError());
    if (const LSTATUS error = RemoveContents(opened.get(), key)) return error;

    // Subkeys that are still there belong to someone else.
    if (key.removal == Removal::Never || HasSubkeys(opened.get())) return ERROR_SUCCESS;
    return RegDeleteKeyW(parent, key.name.c_str());
}

LSTATUS RemoveContents(HKEY handle, const Key& key) {
    for (const Value& value : key.values)
        if (const LSTATUS error = AllowMissing(RegDeleteValueW(handle, value.name.c_str()))) return error;
    for (const Key& subkey : key.subkeys)
        if (const LSTATUS error = RemoveKey(handle, subkey)) return error;
    return ERROR_SUCCESS;
}

}  // namespace

void CRegistrar::AddReplacement(std::wstring name, std::wstring text) {
    m_replacements.emplace_back(std::move(name), std::move(text));
}

std::wstring CRegistrar::Expand(std::wstring_view script) const {
    std::wstring expanded;
    for (size_t open; (open = script.find(L'%')) != script.npos;) {
        const size_t close = script.find(L'%', open + 1);
        Require(close != script.npos);
        const std::wstring_view name = script.substr(open + 1, close - open - 1);
        const auto replacement = std::ranges::find_if(
            m_replacements, [name](const auto& entry) { return SameName(entry.first, name); });
        Require(replacement != m_replacements.end());
        expanded.append(script.substr(0, open)).append(replacement->second);
        script.remove_prefix(close + 1);
    }
    expanded.append(script);
    return expanded;
}

HRESULT CRegistrar::Run(std::wstring_view script, bool registering) const try {
    const Key root = Parser(Expand(script)).ParseScript();
    const LSTATUS status = (registering ? WriteContents : RemoveContents)(HKEY_CLASSES_ROOT, root);
    return HRESULT_FROM_WIN32(status);
} catch (const MalformedScript&) {
    return DISP_E_EXCEPTION;
}

}  // namespace ATL

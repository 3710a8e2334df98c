// Runs a registry script, forwards to register and backwards to unregister.
//
//     script = "HKCR" body
//     body   = "{" { key | "val" name value } "}"
//     key    = [ "NoRemove" | "ForceRemove" ] name [ value ] [ body ]
//     value  = "=" "s" 'text'
//
// White space separates the tokens. A name may be quoted, and within quotes '' stands for one quote.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace ATL {

class CRegistrar {
public:
    // Puts `text` in place of %name% before the script is read. Names match in any letter case.
    void AddReplacement(std::wstring name, std::wstring text);

    // A malformed script gives DISP_E_EXCEPTION and changes nothing. Otherwise the first failure ends the
    // run.
    HRESULT Run(std::wstring_view script, bool registering) const;

private:
    std::wstring Expand(std::wstring_view script) const;

    std::vector<std::pair<std::wstring, std::wstring>> m_replacements;
};

}  // namespace ATL

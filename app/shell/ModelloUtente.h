#pragma once
#include <string>

// The installed template is read-only for a user who is not root: each user works
// with a copy of it in their own data folder, which holds their user mode and is
// the source of their new projects.

// The path of the user's copy in `cartellaUtente` (made when missing). The copy is
// made from `installato` on first use and made again when the installed one is newer,
// keeping the user mode it held. Raises when neither can be done.
std::string PreparaModelloUtente(const std::string& installato, const std::string& cartellaUtente);

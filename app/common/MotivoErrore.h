#pragma once
#include <exception>
#include <string>
#include <system_error>

// Why a file or database operation failed, in words a user knows and in the language of the
// run: disk full, no permission, file in use by another program, not a project file (or a
// damaged one), folder missing, file that could not be read, a link that cannot be followed (a
// loop), a name that is a folder's; else an unforeseen error. Every
// window and command that reports such a failure takes its words from here. A failure is known
// by its code (errno, std::error_code, a std::system_error, SQLite's result code with the
// system's errno behind an I/O error), never by its text, which goes to the details.

std::string MotivoErrore(const std::error_code& errore, bool italiano);
std::string MotivoErrore(const std::exception& errore, bool italiano);

// A cause above written as a sentence of its own: a capital first, a full stop last.
std::string Frase(std::string testo);

// True when the failure is another program holding the file: SQLite's busy answer, or the
// system's. A locked answer comes only from a connection in its own way (no cache is shared
// between connections): a fault of the work under way, worded as unforeseen, never as another
// program the user should close.
bool FileInUso(const std::exception& errore);

// As MotivoErrore, naming the file held by another program: the one the failure knows (an
// operation on two files, save-as, must say which one is in use), else `file`.
std::string MotivoErroreNelFile(const std::exception& errore, bool italiano, const std::string& file = {});

// The cause in words where it is one of those above, or a project beyond the model's capacities;
// else the failure's own text, which then says more than "unforeseen error".
std::string MotivoOTesto(const std::exception& errore, bool italiano);

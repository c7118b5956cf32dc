#pragma once
#include <exception>
#include <string>
#include <system_error>

// Why a file or database operation failed, in words a user knows and in the language of the
// run: disk full, no permission, file in use by another program, not a project file (or a
// damaged one), folder missing; else an unforeseen error. Every window and command that reports
// such a failure takes its words from here.

std::string MotivoErrore(const std::error_code& errore, bool italiano);
std::string MotivoErrore(const std::exception& errore, bool italiano);

// True when the failure is another program holding the file.
bool FileInUso(const std::exception& errore);

// As MotivoErrore, naming the file held by another program where the failure knows it: an
// operation on two files (save-as) must say which one is in use.
std::string MotivoErroreNelFile(const std::exception& errore, bool italiano);

// The cause in words where it is one of those above, or a project beyond the model's capacities;
// else the failure's own text, which then says more than "unforeseen error".
std::string MotivoOTesto(const std::exception& errore, bool italiano);

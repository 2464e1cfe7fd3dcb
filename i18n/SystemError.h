#pragma once
// Why the system refused a file, in the learner's language: the program's own sentence for the
// common causes ("the disk is full"), else the C library's text. In English the C library's text
// always, as the system gives it.
#include <string>
#include <system_error>

std::string SystemErrorText(int error);
// An errno of the generic category (and of the system category on POSIX, where its codes are
// errno's), else the code's own message.
std::string SystemErrorText(const std::error_code& error);

#include "support/ToolOutput.h"

#include <array>
#include <cstdio>
#include <regex>
#include <stdexcept>

namespace testsupport {

namespace {

std::string quoted(const std::string& argument) {
    std::string text = "'";
    for (const char c : argument)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

}  // namespace

std::string toolOutput(const std::string& tool, const std::string& argument1, const std::string& argument2) {
    std::string command = tool + " " + quoted(argument1);
    if (!argument2.empty())
        command += " " + (argument2 == "-" ? argument2 : quoted(argument2));
    command += " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("Cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    if (pclose(pipe) != 0)
        throw std::runtime_error(command + " failed");
    return output;
}

int pdfPages(const std::string& pdf) {
    const std::string info = toolOutput("pdfinfo", pdf);
    std::smatch match;
    return std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(match[1]) : 0;
}

}  // namespace testsupport

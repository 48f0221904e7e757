// The benchmarks' reading of this process's memory from /proc/self/status.
#pragma once

#include <fstream>
#include <string>

// Resident memory in kB: "VmRSS" now, "VmHWM" its peak so far; -1 when it cannot be read.
inline long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return -1;
}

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

// Makes the kernel's peak resident size start again from the current one; false when it cannot.
inline bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear.flush());
}

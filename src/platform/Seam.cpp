// The seam in force: the real one on first use, unless a test installed its own.
#include "platform/Seam.h"

#include "platform/QtSeam.h"

namespace fw {

namespace {
std::unique_ptr<Seam>& installed() {
    static std::unique_ptr<Seam> current;
    return current;
}
} // namespace

Seam& seam() {
    std::unique_ptr<Seam>& current = installed();
    if (!current) current = std::make_unique<QtSeam>();
    return *current;
}

std::unique_ptr<Seam> setSeam(std::unique_ptr<Seam> seam) {
    std::unique_ptr<Seam> previous = std::move(installed());
    installed() = std::move(seam);
    return previous;
}

} // namespace fw

// The maker's web pages that the Help menu opens in the browser: fixed addresses of the build.
#pragma once

namespace helpPages {

inline constexpr const char* HomePage = "https://www.marrowvale.example/";
inline constexpr const char* InstructionVideos = "https://www.marrowvale.example/veltrane/videos/";
inline constexpr const char* UserGuide = "https://www.marrowvale.example/veltrane/Veltrane-User-Guide.pdf";

} // namespace helpPages

// A temporary folder with sound files made on the spot: a short mono 16-bit WAV tone and a file that is
// no sound at all.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_runner.h"

namespace testsupport {

class SoundFolder {
 public:
  SoundFolder() {
    writeTone(dir_ / "tone.wav", 2.0);
    std::ofstream(dir_ / "broken.wav") << "not a sound";
  }
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;
  std::string path(const std::string& file) const { return (dir_ / file).string(); }

 private:
  static void put(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  static void writeTone(const std::filesystem::path& file, double seconds) {
    const uint32_t rate = 22050;
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    put(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
      const auto v = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
      put(out, static_cast<uint16_t>(v), 2);
    }
  }
  ScratchDir scratch_;
  std::filesystem::path dir_ = scratch_.path();
};

}  // namespace testsupport

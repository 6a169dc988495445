// The shelter program. Headless, it is the app alone; a run with a window loads the window
// module (libshelter_window.so, built beside the program) and takes its front end from there,
// so the SDL / GL / ImGui libraries are mapped only by runs that draw.
#include "app/App.h"

#ifdef SHELTER_WINDOW_MODULE
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "app/FrontEnd.h"
#include "platform/Paths.h"

namespace {

// The window module was not found or would not load: the run says so and what to do instead.
class MissingWindow final : public shelter::FrontEnd {
 public:
  explicit MissingWindow(std::string reason) : reason_(std::move(reason)) {}
  int Run(engine::World&, platform::PrefStore&, const shelter::AppOptions&) override {
    return Explain();
  }
  int RunScripted(engine::World&, platform::PrefStore&,
                  const std::function<int(shelter::FramePresenter&)>&) override {
    return Explain();
  }
  void ShowStartFailure(const std::string&, const std::string&) override {}

 private:
  int Explain() const {
    std::fprintf(stderr,
                 "shelter: the window cannot open: %s\n"
                 "Run 'shelter --headless' to play without a window.\n",
                 reason_.c_str());
    return 1;
  }
  std::string reason_;
};

// Beside the program (the build folder), else where an installation puts it: bin/shelter
// loads lib/shelter/libshelter_window.so, wherever the prefix is.
std::filesystem::path ModulePath() {
  const std::filesystem::path self(platform::ProgramDir());
  std::filesystem::path beside = self / SHELTER_WINDOW_MODULE;
  if (std::error_code error; std::filesystem::exists(beside, error)) return beside;
  return (self.parent_path() / "lib" / "shelter" / SHELTER_WINDOW_MODULE).lexically_normal();
}

std::unique_ptr<shelter::FrontEnd> LoadWindowedFrontEnd() {
  const std::string path = ModulePath().string();
  // Bound at once, so a module that does not fit this program fails here with its reason and
  // not later in the middle of a frame. Never closed: SDL's threads live as long as the process.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    return std::make_unique<MissingWindow>("the window module does not load (" +
                                           std::string(dlerror()) + ")");
  }
  auto* create =
      reinterpret_cast<shelter::FrontEndEntryPoint*>(dlsym(module, shelter::kFrontEndEntryPoint));
  if (create == nullptr) {
    return std::make_unique<MissingWindow>(path + " has no " + shelter::kFrontEndEntryPoint);
  }
  return std::unique_ptr<shelter::FrontEnd>(create());
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef SHELTER_WINDOW_MODULE
  shelter::App::SetFrontEndFactory(LoadWindowedFrontEnd);
#endif
  return shelter::App::Main(argc, argv);
}

/*
 * Checks an address against fixed rules and, if it passes, hands it to a replaceable launcher as
 * the argument of xdg-open. OpenURL calls the launcher only when RefusalReason comes back empty;
 * otherwise it logs the reason with the address made printable by Shown. ControlAt serves both, so
 * what is refused and what is escaped follow one definition. SpawnDetached returns once the child
 * has started and a detached thread collects the exit status later, so true from OpenURL does not
 * mean that a page opened.
 */
#include "platform/SystemDevice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace platform {
namespace {

constexpr std::size_t kMaxAddressLength = 2000;
// Refused addresses are echoed in the log shortened and with control characters escaped, so
// the line itself stays one readable line.
constexpr std::size_t kShownLength = 120;

// The length in bytes of the control character that starts at `at`, 0 for none: C0 controls
// and DEL, and the C1 controls U+0080 to U+009F in their UTF-8 form (0xC2 0x80 to 0xC2 0x9F),
// which terminals also act on (U+0085 breaks a line, U+009B starts an escape sequence).
std::size_t ControlAt(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x20 || byte == 0x7f) return 1;
  if (byte == 0xc2 && at + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (next >= 0x80 && next <= 0x9f) return 2;
  }
  return 0;
}

std::string Shown(std::string_view address) {
  std::string shown;
  // The limit is tested before each character, so a two-byte control met at 119 still adds its
  // eight characters and gives 127 before the dots.
  for (std::size_t i = 0; i < address.size() && shown.size() < kShownLength; ++i) {
    const std::size_t control = ControlAt(address, i);
    for (std::size_t k = 0; k < control; ++k) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(address[i + k]));
    }
    if (control > 0) {
      // The loop's own ++i takes the last step: a two-byte control moves i by one here and one
      // there.
      i += control - 1;
    } else {
      shown += address[i];
    }
  }
  if (shown.size() >= kShownLength) shown += "...";
  return shown;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

SystemDevice::SystemDevice() : launcher_(&SystemDevice::SpawnDetached) {}

std::string SystemDevice::RefusalReason(std::string_view address) {
  if (address.empty()) return "the address is empty";
  if (address.size() > kMaxAddressLength) {
    return fmt::format("the address is {} characters long, more than {}", address.size(),
                       kMaxAddressLength);
  }
  for (std::size_t i = 0; i < address.size(); ++i) {
    if (ControlAt(address, i) > 0) return "the address holds a control character";
  }
  if (address.front() == '-') return "the address starts with '-'";

  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) return "the address has no scheme";
  const std::string scheme = Lower(address.substr(0, colon));
  const std::string_view rest = address.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') {
      return "a web address needs '//' and a host after its scheme";
    }
    return {};
  }
  if (scheme == "mailto") {
    if (rest.empty()) return "a mail address needs a recipient";
    return {};
  }
  return "only http, https and mailto addresses are opened, not '" + Shown(scheme) + ":'";
}

bool SystemDevice::OpenURL(std::string_view address) {
  if (const std::string reason = RefusalReason(address); !reason.empty()) {
    Log::Errorf("device: refused to open \"{}\": {}", Shown(address), reason);
    return false;
  }
  if (!launcher_) {
    Log::Error("device: no launcher set; SetLauncher needs a function, not an empty one");
    return false;
  }
  return launcher_({"xdg-open", std::string(address)});
}

bool SystemDevice::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow argv's strings, so argv must stay unchanged until the spawn call returns.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  // The opened program must not read the game's terminal.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // posix_spawnp returns its error number instead of setting errno, so the message is made from
    // rc.
    Log::Errorf("device: cannot start {}: {}", argv[0], std::generic_category().message(rc));
    return false;
  }

  // The name is captured by copy because argv may be gone when the child exits.
  std::thread([pid, program = argv[0]] {
    int status = 0;
    pid_t done = 0;
    do {
      done = waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      Log::Warningf("device: {} exited with status {}", program, WEXITSTATUS(status));
    }
  }).detach();
  return true;
}

}  // namespace platform

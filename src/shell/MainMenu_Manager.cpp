/*
 * Sets the version labels once at creation, then moves between the main panel and its sub-panels
 * as buttons are pressed. Awake passes the version text through a strict check and a parse before
 * any label is written. The panel handlers show one side and hide the other, and no field records
 * which panel is open: the objects' active flags are the only record. The store address is put
 * together from the configuration when it is asked for.
 */
#include "shell/MainMenu_Manager.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "flow/NumberText.h"
#include "platform/BuildVersion.h"
#include "platform/Config.h"
#include "platform/Device.h"

namespace shelter {

namespace {

constexpr float kPatchStep = 0.1f;  // the patch notes announce the next version

// Digits, optionally a point and more digits: the only version form the labels can show.
bool IsPlainDecimal(std::string_view text) {
  // Splitting at the first point leaves any second one in the fraction, where the digit test
  // rejects it: "1.2.3" gives "1" and "2.3". Empty parts fail as well, so "1." and ".5" are
  // refused.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    if (part.empty()) return false;
    for (char c : part) {
      // The cast matters because isdigit is undefined for negative values, which a plain char can
      // hold for bytes above 127.
      if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
  };
  return digits(whole) && (point == std::string_view::npos || digits(fraction));
}

std::optional<float> ParseVersion(std::string_view text) {
  // from_chars alone would also take forms such as "-1" or "1e3", and would stop quietly after
  // "1.2" in "1.2.3".
  if (!IsPlainDecimal(text)) return std::nullopt;
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits that pass the form check can still be out of range, such as a one followed by fifty
  // zeros, which no float can hold.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Percent-encodes everything but the unreserved characters of an address.
std::string UrlEncode(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      // Room for the percent sign, two hex digits and the closing zero; a space becomes "%20".
      // Taking the byte as unsigned keeps values above 127 at two digits.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      encoded += escape;
    }
  }
  return encoded;
}

}  // namespace

std::string MainMenu_Manager::StorePageAddress() {
  const platform::Config& config = Config();
  // Only the package is encoded. The configured prefix is already an address, and encoding it
  // would turn its slashes into "%2F".
  return config.GetString("links.store_details") + UrlEncode(config.GetString("app.package"));
}

void MainMenu_Manager::Awake() {
  // The build's own version, unless a configuration names another one to show.
  const std::string versionText = Config().GetString("app.version", platform::BuildVersion());
  const std::optional<float> version = ParseVersion(versionText);
  // Leaving here keeps appVersion at its earlier value as well, since nothing has been assigned
  // yet.
  if (!version) {
    platform::Log::Warning("MainMenu_Manager: app.version \"" + versionText +
                           "\" is not a plain decimal number such as 1.2; the version labels "
                           "keep their scene texts");
    return;
  }
  appVersion = *version;
  // The step is plain addition, not version counting: 1.2 leads to 1.3, and 1.9 leads to 2 rather
  // than 1.10.
  const float patchVersion = appVersion + kPatchStep;  // single precision, as the label shows it
  using platform::Message;
  VersionText->Say(Message::Text("Demo Version v{version}",
                                 {Message::Part("version", NumberText::General(appVersion))}));
  // Both patch notes labels take this one argument list, so they cannot show different versions.
  const std::vector<platform::MessageArg> patch{
      Message::Part("version", NumberText::General(patchVersion))};
  PatchNotesText->Say(Message::Text("Patch Notes v{version}", patch));
  PatchNotesHeading_Text->Say(Message::Text("Patch Notes v{version} (Coming Soon)", patch));
}

void MainMenu_Manager::Click() { BtnClick_Sound->Play(); }

void MainMenu_Manager::ShowMain(bool visible) { Main_Panel->SetActive(visible); }

void MainMenu_Manager::Play_Btn() {
  Click();
  ShowMain(false);
  Selection_Panel->SetActive(true);
}

void MainMenu_Manager::SelectionPanelBack_Btn() {
  Click();
  ShowMain(true);
  Selection_Panel->SetActive(false);
}

void MainMenu_Manager::RateUs_Btn() {
  Click();
  RateUs_Panel->SetActive(true);
  ShowMain(false);
}

// The panels are switched back before the page opens, so a player returning from the store finds
// the main panel and not the rating question.
void MainMenu_Manager::RateUsNow_Btn() {
  Click();
  RateUs_Panel->SetActive(false);
  ShowMain(true);
  Device().OpenURL(StorePageAddress());
}

void MainMenu_Manager::RateUsLater_Btn() {
  Click();
  RateUs_Panel->SetActive(false);
  ShowMain(true);
}

void MainMenu_Manager::Credits_Btn() {
  Click();
  ShowMain(false);
  CreditsScreen->SetActive(true);
}

void MainMenu_Manager::CreditsBack_Btn() {
  Click();
  ShowMain(true);
  CreditsScreen->SetActive(false);
}

void MainMenu_Manager::PatchNotes_Btn() {
  Click();
  PatchNotes_Panel->SetActive(true);
  ShowMain(false);
}

void MainMenu_Manager::PatchNotesBack_Btn() {
  Click();
  PatchNotes_Panel->SetActive(false);
  ShowMain(true);
}

// Leaving takes two presses: this one only puts up the question, which ExitYES_Btn or ExitNO_Btn
// then answers.
void MainMenu_Manager::Exit_Btn() {
  Click();
  ShowMain(false);
  Exit_Panel->SetActive(true);
}

void MainMenu_Manager::ExitYES_Btn() {
  Click();
  Device().Quit();
}

void MainMenu_Manager::ExitNO_Btn() {
  Click();
  ShowMain(true);
  Exit_Panel->SetActive(false);
}

void MainMenu_Manager::Profile_Btn() { Click(); }
void MainMenu_Manager::Settings_Btn() { Click(); }
void MainMenu_Manager::Cat_Gameplay() { Click(); }
void MainMenu_Manager::Dog_Gameplay() { Click(); }
void MainMenu_Manager::Share_Btn() { Click(); }
void MainMenu_Manager::JoinDiscord_Btn() { Click(); }

}  // namespace shelter

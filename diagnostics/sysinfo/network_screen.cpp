/*
 * Shows one page on the network: whether IPX and NetBIOS are there, and, if a NetWare shell
 * answers, details of the shell, the server and the login. The shell is probed first because the
 * server questions go through it; without one, those rows stay blank. A key press ends the page,
 * and the screen is then reset.
 */
#include <array>

#include "common/clock.h"
#include "diagnostics/sysinfo/info_screen.h"
#include "diagnostics/sysinfo/network_probes.h"
#include "diagnostics/sysinfo/screens.h"

namespace diagnostics {
namespace {

constexpr PanelTexts kPanelTexts = {
    kInfoPanelTexts.title,
    kInfoPanelTexts.subtitle,
    "                        Press the arrow keys and enter..                      ",
};

// The heading is on row 6 and the first labels on row 8; the positions in the functions below are
// counted from there.
constexpr std::string_view kLabels = R"(
                                    Network

  IPX Installed      :                 Number of Connections Supported :
                                       Number of Connections in Use    :
  Netbios Installed  :                 Peak Connections Used           :
                                       Maximum Connected Volumes       :
  Shell Installed    :
  Shell Version      :
  Shell Located in   :

  Server Name        :
  Netware Version    :

  Login Date & Time  :
)";

// The keys are the type numbers that GetNetWareShellInfo takes from the high half of CX.
constexpr auto kShellLocations = std::to_array<CodeName>({
    {0, "Conventional Memory"},
    {1, "Expanded Memory"},
    {2, "Extended Memory"},
});

void ShowShell(const NetWareShell& shell) {
  // Major 1, minor 20 and revision 15 print as "1.20.15".
  PrintValue({13, 25}, Join(VersionText(shell.version), '.', TwoDigits(shell.revision)));
  PrintValue({14, 25}, NameOf(shell.type, kShellLocations, "Unknown"));
}

void ShowServer(const NetWareServer& server) {
  PrintValue({16, 25}, server.name);
  PrintVersion({17, 25}, server.version);
  PrintAt({8, 74}, server.connections_supported);
  PrintAt({9, 74}, server.connections_in_use);
  PrintAt({10, 74}, server.peak_connections);
  PrintAt({11, 74}, server.maximum_volumes);
}

void ShowLogin(const LoginTime& login) {
  PrintValue({19, 25},
             Join(TwoDigits(login.month), '-', TwoDigits(login.day), '-', TwoDigits(login.year)));
  // Takes no position and so goes on from the end of the date; nothing may be printed between the
  // two.
  Print(" at ", TimeText({login.hour, login.minute, login.second}));
}

}  // namespace

void NetworkScreen() {
  DrawInfoScreenFrame(kPanelTexts, kLabels);
  PrintYesOrNo({8, 25}, IsIpxInstalled());
  PrintYesOrNo({10, 25}, IsNetBiosInstalled());

  const std::optional<NetWareShell> shell = GetNetWareShellInfo();
  PrintYesOrNo({12, 25}, shell.has_value());
  if (shell) {
    ShowShell(*shell);
    // If the server does not answer, a default NetWareServer is shown, with an empty name and
    // zeros.
    ShowServer(GetNetWareServerInfo().value_or(NetWareServer{}));
    // A failed login query leaves the row blank instead.
    if (const auto login = GetNetWareLoginTime()) ShowLogin(*login);
  }

  CloseInfoScreen();
  // Must follow the wait for a key, or the page would vanish before it could be read.
  ScreenReset(kPlainColor);
}

}  // namespace diagnostics

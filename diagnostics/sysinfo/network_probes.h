#pragma once

#include <optional>

#include "common/text.h"
#include "diagnostics/sysinfo/probe.h"

namespace diagnostics {

struct NetWareShell {
  Version version;
  int revision;
  int type;  // the kind of memory that it runs in
};

struct NetWareServer {
  FixedText<8> name;
  Version version;
  int connections_supported = 0;
  int connections_in_use = 0;
  int peak_connections = 0;
  int maximum_volumes = 0;
};

struct LoginTime {
  uint8_t year, month, day, hour, minute, second;
};

bool IsIpxInstalled();
bool IsNetBiosInstalled();
std::optional<NetWareShell> GetNetWareShellInfo();

// These two need a shell.
std::optional<NetWareServer> GetNetWareServerInfo();
std::optional<LoginTime> GetNetWareLoginTime();

}  // namespace diagnostics

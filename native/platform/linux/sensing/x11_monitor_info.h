// X11MonitorInfo: the active monitors RandR (1.5) reports, each as its whole
// rectangle in X pixels (not GDK's scaled units). Empty without a display or
// without RandR monitors. Safe from any thread.
#pragma once

#include <memory>
#include <vector>

#include "platform/monitor_info.h"

namespace corvane {

class XConnection;

class X11MonitorInfo final : public MonitorInfo {
 public:
  explicit X11MonitorInfo(std::shared_ptr<XConnection> connection);

  std::vector<MonitorRect> monitors() const override;

 private:
  std::shared_ptr<XConnection> connection_;
};

}  // namespace corvane

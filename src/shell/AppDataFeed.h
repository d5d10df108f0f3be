// Fetches the list of promoted apps from the promotion feed and keeps it as the "App_Data" record.
#pragma once

#include "platform/Component.h"
#include "platform/WebClient.h"

namespace th {

struct WebResponse;

// Once a run, when the first menu opens. A feed that cannot be fetched or read keeps the list
// stored before; only a whole JSON array replaces it.
class AppDataFeed final : public Cloneable<AppDataFeed> {
  public:
    static constexpr std::size_t kMaxFeedBytes = 256 * 1024;
    inline static bool fetchedThisRun = false;

    void Fetch();
    static void resetClassState() { fetchedThisRun = false; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void answered(const WebResponse& response);

    WebRequestId request_ = 0;
};

}  // namespace th

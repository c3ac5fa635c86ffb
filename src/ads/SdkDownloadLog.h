/*
 * Turns the SDK's download reports into log lines for the advert workers, with no effect on advert
 * state.
 */
#pragma once

#include <string>

#include "platform/AdSdk.h"
#include "platform/Log.h"

namespace Tessera {

/// Download reports of an advertised app: only logged, with the worker's prefix.
class SdkDownloadLog final : public Engine::AdDownloadListener {
public:
    // The prefix is joined to the text without a separator, so a caller includes its own trailing
    // space, as in "rewardVideoAd ".
    explicit SdkDownloadLog(std::string prefix = {}) : prefix_(std::move(prefix)) {}
    void OnDownloadActive() override { Engine::Log::Debug(prefix_ + "下载中，点击下载区域暂停"); }
    void OnDownloadPaused() override { Engine::Log::Debug(prefix_ + "下载暂停，点击下载区域继续"); }
    // Failure is the one report logged as an error; the others are debug lines.
    void OnDownloadFailed() override {
        Engine::Log::Error(prefix_ + "下载失败，点击下载区域重新下载");
    }
    void OnDownloadFinished() override {
        Engine::Log::Debug(prefix_ + "下载完成，点击下载区域重新下载");
    }
    void OnInstalled() override { Engine::Log::Debug(prefix_ + "安装完成，点击下载区域打开"); }

private:
    std::string prefix_;
};

}  // namespace Tessera

/*
 * Keeps an optional path and hands it to the Java player in a single call. Play() does not consult
 * Init(): without a path it passes a Java null.
 */
#include "app/bridges/VideoPlayer.h"

#include "kzs/diagnostics/Log.h"
#include "kzs/jni/JavaServiceCall.h"

namespace {
const KZS::JavaServiceCall::Messages kMessages = {
    "ERROR VideoPlayerServiceClass is null\n",
    "ERROR VideoPlayerService is null\n",
    "ERROR getStartMethodId is null\n",
};
}  // namespace

VideoPlayer::VideoPlayer(const char* path, bool flag) : m_flag(flag) {
    // A std::string cannot be built from null, hence the test; an empty text still counts as a
    // held path.
    if (path) m_path = path;
}

bool VideoPlayer::Init() const { return m_path.has_value(); }

void VideoPlayer::Play() const {
    qxLog(kLogTrace, "QX", "EVideoPlayer::Play() --->");
    KZS::JavaServiceCall call("com/quenlor/mobile/services/VideoPlayerService", kMessages);
    call.callVoid("initAndPlay", "(Ljava/lang/String;)V", m_path ? call.text(*m_path) : nullptr);
    qxLog(kLogTrace, "QX", "EVideoPlayer::Play() <---");
}

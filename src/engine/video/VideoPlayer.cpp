/*
 * Turns elapsed scaled time into a number of due frames and decodes up to it. Preparing opens the
 * video once, late frames advance the clock while playing, and stopping returns to the unprepared
 * state.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/video/Video.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoSystem.h"

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
    schema.Field("video", &VideoPlayer::video).Required();
    schema.Method("Play", &VideoPlayer::Play);
    schema.Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Prepare() {
    if (std::exchange(isPrepared, true)) return;
    decoder = VideoSystem::Open(*video);
    BlackOut();
    CatchUp();
}

void VideoPlayer::Play() {
    Prepare();
    isPlaying = true;
}

void VideoPlayer::Stop() {
    decoder.reset();
    time = 0;
    isPrepared = false;
    isPlaying = false;
    BlackOut();
}

void VideoPlayer::OnLateFrame() {
    if (!isPlaying) return;
    time += Time::Delta();
    // The clock needs no decoder, so an unreadable video also ends after its length.
    isPlaying = time < video->length;
    CatchUp();
}

void VideoPlayer::CatchUp() {
    if (!decoder) return;
    // The added 1 makes the first frame due at time 0; at 0.5 seconds, 16 are due.
    const int due = static_cast<int>(time * Video::framesPerSecond) + 1;
    bool isNew = false;
    while (decoder->FramesRead() < due && decoder->NextFrame()) isNew = true;
    // After a long frame several pictures are decoded, but only the last is converted.
    if (isNew) decoder->CopyFrame(texture.Edit());
}

void VideoPlayer::BlackOut() {
    texture.Edit() = Bitmap(1, 1, Pixel{0, 0, 0, 255});
}

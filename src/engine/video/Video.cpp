/*
 * Tells the content schema which fields of a video and its layers can be set, which are required,
 * and which values are reported as problems.
 */
#include "engine/video/Video.h"

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"

void VideoLayer::Describe(Schema<VideoLayer>& schema) {
    schema.Field("sprites", &VideoLayer::sprites).Required();
    schema.Field("interval", &VideoLayer::interval);
    schema.Field("position", &VideoLayer::position);
    schema.Field("tint", &VideoLayer::tint);
    schema.Check([](const VideoLayer& layer, Problems& problems) {
        // The default of 0.125 passes, so this reports only an interval that content sets to zero
        // or less.
        problems.Unless(layer.interval > 0, "'interval' must be above 0");
    });
}

void Video::Describe(Schema<Video>& schema) {
    schema.Field("width", &Video::width);
    schema.Field("height", &Video::height);
    schema.Field("length", &Video::length);
    schema.Field("layers", &Video::layers).Required();
    schema.Check([](const Video& video, Problems& problems) {
        problems.Unless(video.width > 0 && video.height > 0, "'width' and 'height' must be above 0");
        // `length` defaults to 0, so a video that leaves it out is reported here, although the
        // field is not marked as required.
        problems.Unless(video.length > 0, "'length' must be above 0");
    });
}

#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

/// Calls a function of the media libraries: `LIBAV(av_read_frame)(format, packet)`.
///
/// They bring more than a hundred others with them, which would slow every start and sit in memory through every
/// lesson. So they are not linked, but loaded when the first film or recording is opened.
#define LIBAV(function) reinterpret_cast<decltype(&(function))>(::moxa::libav::find(#function))

namespace moxa::libav {

/// Throws when the libraries are not installed.
void* find(const char* function);

struct Release {
  void operator()(AVFormatContext* format) const { LIBAV(avformat_close_input)(&format); }
  void operator()(AVCodecContext* codec) const { LIBAV(avcodec_free_context)(&codec); }
  void operator()(AVPacket* packet) const { LIBAV(av_packet_free)(&packet); }
  void operator()(AVFrame* frame) const { LIBAV(av_frame_free)(&frame); }
  void operator()(SwrContext* resampler) const { LIBAV(swr_free)(&resampler); }
  void operator()(SwsContext* scaler) const { LIBAV(sws_freeContext)(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

}  // namespace moxa::libav

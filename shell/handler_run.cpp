/*
 * Counts nested handler runs and keeps one cache of converted texts for the outermost run. The
 * cache and its storage are released only when the count returns to zero, so a nested handler
 * shares its caller's entries and leaves them in place.
 */
#include "shell/handler_run.h"

#include <algorithm>
#include <vector>

namespace shell {
namespace {

struct ConvertedText {
    Row row;
    std::string bytes;
};

int handlers_running = 0;
std::vector<ConvertedText> converted_texts;

}  // namespace

HandlerRun::HandlerRun() { ++handlers_running; }

HandlerRun::~HandlerRun() {
    if (--handlers_running == 0) std::vector<ConvertedText>().swap(converted_texts);
}

bool handler_running() { return handlers_running > 0; }

const std::string* converted_text(Row row) {
    const auto converted = std::ranges::find(converted_texts, row, &ConvertedText::row);
    return converted == converted_texts.end() ? nullptr : &converted->bytes;
}

void keep_converted_text(Row row, const std::string& bytes) {
    // Outside a run nothing is stored, so no entry outlives the run that made it.
    if (handler_running()) converted_texts.push_back({row, bytes});
}

void forget_converted_text(Row row) {
    std::erase_if(converted_texts, [&](const ConvertedText& converted) { return converted.row == row; });
}

}  // namespace shell

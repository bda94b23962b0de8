#pragma once

#include "label_chunks.h"

#include <cstddef>
#include <memory>
#include <string>

struct _HTS_Engine;

namespace veltra { namespace bench {

// Today's synthesis for comparison: the stock hts_engine API with a voice
// of the resource database loaded as the engine loads it (rate 1, pitch
// unchanged), each chunk synthesised by HTS_Engine_synthesize_from_strings
// and its samples taken one by one and rounded to 16 bits as the engine does.
class StockSynthesiser
{
public:
    // `voice` is the voice's name in the database's BlobResource table.
    // Throws std::runtime_error when the voice cannot be read or loaded.
    StockSynthesiser(const std::string& database, const std::string& voice);
    ~StockSynthesiser();

    StockSynthesiser(const StockSynthesiser&) = delete;
    StockSynthesiser& operator=(const StockSynthesiser&) = delete;

    unsigned sampleFreq() const;

    // The number of samples of the chunk; an empty chunk is silence.
    std::size_t synthesise(const LabelChunk& chunk);

private:
    std::unique_ptr<_HTS_Engine> m_engine;
};

// The name of the trained voice of a language ("ru", "be") in the database,
// as the engine's configuration names it.
std::string voiceResourceName(const std::string& language);

} }

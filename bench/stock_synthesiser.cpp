/*
 * Reads a trained voice blob out of the SQLite resource database, hands it to hts_engine through a
 * temporary file, and then synthesises label chunks one at a time, counting the samples they
 * yield. The constructor loads the voice or throws, so an object that exists always holds a loaded
 * voice. Each synthesise call first refreshes the engine, dropping the previous chunk's speech,
 * and the destructor refreshes and clears it once more.
 */
#include "stock_synthesiser.h"

#include <core/processor/acoustic/tools/speech_sample.h>

#include <HTS_engine.h>
#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace veltra { namespace bench {

namespace {

// The bytes of a blob resource of the database.
std::string readBlob(const std::string& database, const std::string& name)
{
    // A failed open, prepare, bind or step leaves found false and falls through to the same
    // finalise and close as a success, so the throw below comes after the cleanup.
    sqlite3* connection = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string data;
    bool found = false;
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(connection, "SELECT Data FROM BlobResource WHERE Name = ?", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
    {
        // The blob is copied into the string before the statement is finalised, because SQLite's
        // column pointer is valid only until then.
        data.assign(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        found = true;
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    if (!found)
        throw std::runtime_error("Cannot read " + name + " from " + database + ".");
    return data;
}

// hts_engine reads voices from files only: the voice goes to a temporary
// file for the load and is removed after it.
bool loadVoice(HTS_Engine& engine, const std::string& voice)
{
    // mkstemp rewrites the trailing six X characters in place, so the name must be a writable
    // array; afterwards it holds the name of the file that was created.
    char path[] = "/tmp/veltra-bench-voice-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0)
        return false;
    // A short write counts as failure; the descriptor is closed in either case, before hts_engine
    // opens the file by name.
    const bool written = write(descriptor, voice.data(), voice.size()) == static_cast<ssize_t>(voice.size());
    close(descriptor);
    char* names[] = {path};
    const bool loaded = written && HTS_Engine_load(&engine, names, 1) == TRUE;
    // The file is unlinked whether or not the load succeeded; a failed mkstemp has already
    // returned, before any file existed.
    unlink(path);
    return loaded;
}

}

StockSynthesiser::StockSynthesiser(const std::string& database, const std::string& voice)
    : m_engine(std::make_unique<HTS_Engine>())
{
    HTS_Engine_initialize(m_engine.get());
    // readBlob throws on its own before loadVoice runs. Only a failed load needs the clear here,
    // because the destructor does not run for a constructor that throws.
    if (!loadVoice(*m_engine, readBlob(database, voice)))
    {
        HTS_Engine_clear(m_engine.get());
        throw std::runtime_error("hts_engine cannot load " + voice + ".");
    }
    HTS_Engine_set_speed(m_engine.get(), 1.0);
}

StockSynthesiser::~StockSynthesiser()
{
    HTS_Engine_refresh(m_engine.get());
    HTS_Engine_clear(m_engine.get());
}

unsigned StockSynthesiser::sampleFreq() const
{
    return static_cast<unsigned>(HTS_Engine_get_sampling_frequency(m_engine.get()));
}

std::size_t StockSynthesiser::synthesise(const LabelChunk& chunk)
{
    // The refresh comes before the empty check, so even an empty chunk leaves none of the previous
    // chunk's samples in the engine.
    HTS_Engine_refresh(m_engine.get());
    if (chunk.empty())
        return 0;
    std::vector<char*> lines;
    for (const std::string& line : chunk)
        lines.push_back(const_cast<char*>(line.c_str()));
    if (HTS_Engine_synthesize_from_strings(m_engine.get(), lines.data(), lines.size()) != TRUE)
        throw std::runtime_error("hts_engine cannot synthesise a chunk.");
    const std::size_t count = HTS_Engine_get_nsamples(m_engine.get());
    // The samples are summed so that taking them is not optimised away.
    volatile long sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum = sum + tts::engine::labToSpeech::toSpeechSample(HTS_Engine_get_generated_speech(m_engine.get(), i));
    return count;
}

std::string voiceResourceName(const std::string& language)
{
    // For example, "ru" gives voices\st_ru_kalvent.htsvoice. The backslash is part of the name
    // looked up in BlobResource, not a path on disk.
    return "voices\\st_" + language + "_kalvent.htsvoice";
}

} }

#pragma once

#include <core/processor/processor_base.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>
#include <core_test/processor_fixture.h>
#include <core_test/token_list_builder.h>
#include <core_test/token_text.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace tts { namespace engine { namespace test {

// Processors of the linguistic stage run over lists written as text, with
// the two accent-group join lists registered under their pipeline names:
// proclitics "на", "и", "в", "з" and enclitics "же", "ли".
class LinguisticFixture : public ProcessorFixture
{
protected:
    LinguisticFixture()
    {
        addDictionary("AGRightJoinDict", "dictionaries\\ag_words\\right_join_dict.txt", "на\nи\nв\nз\n");
        addDictionary("AGLeftJoinDict", "dictionaries\\ag_words\\left_join_dict.txt", "# enclitics\nже\nли\n");
    }

    // Runs the processor over the list that `input` writes; returns the
    // list as text and keeps the warnings it logged in `caseWarnings`.
    std::string run(ProcessorBase& processor, const std::string& input)
    {
        const std::size_t logged = env.listener.messages.size();
        const std::string out = runOnTokens(env.allocator, processor, input);
        caseWarnings.clear();
        for (std::size_t i = logged; i < env.listener.messages.size(); ++i)
            if (env.listener.messages[i].severity == SEVERITY_WARNING)
                caseWarnings.push_back(env.listener.messages[i].entity + ": " + env.listener.messages[i].text);
        return out;
    }

    // The rendering of the list that `text` writes.
    std::string expected(const std::string& text) { return canonicalTokenText(env.allocator, text); }

    // Warnings of the last run, each as "entity: text".
    std::vector<std::string> caseWarnings;

private:
    void addDictionary(const char* name, const char* path, const char* lines)
    {
        db.blob(path, lines);
        resources.add(boost::shared_ptr<ResourceBase>(make<SimpleDictionary>(name, {{"path", path}}).release()));
    }
};

} } }

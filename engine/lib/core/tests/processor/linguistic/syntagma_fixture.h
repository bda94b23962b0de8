#pragma once

#include <base/data_branch.h>
#include <core/processor/linguistic/syntagma_determination_processor.h>
#include <core/resource/resource/dictionary/phrase_dictionary.h>
#include <core/resource/resource/dictionary/simple_dictionary.h>

#include "linguistic_fixture.h"

#include <memory>
#include <utility>

namespace tts { namespace engine { namespace test {

// Syntagma determination over lists written as text, with the dictionaries
// it reads registered under their pipeline names: question words "кто",
// "что", "чём", "как долго"; conjunctions "и", "а", "но", "потому что";
// prepositions "в", "о", "на"; modal words "можно", "надо" (and the
// accent-group join lists of LinguisticFixture, where "и" joins rightwards).
class SyntagmaFixture : public LinguisticFixture
{
protected:
    SyntagmaFixture()
    {
        add<PhraseDictionary>("SyntagmaSpecialQuestionsDict",
                              "dictionaries\\syntagma_determination\\special_questions_dict.txt",
                              "кто\nчто\nчём\nкак долго\n");
        add<PhraseDictionary>("SyntagmaConjunctionsDict", "dictionaries\\syntagma_determination\\conjunctions_dict.txt",
                              "и\nа\nно\nпотому что\n");
        add<SimpleDictionary>("SyntagmaPrepositionsDict", "dictionaries\\morphology\\prepositions_dict.txt", "в\nо\nна\n");
        add<SimpleDictionary>("ModalVerbsDict", "dictionaries\\syntagma_determination\\modal_verbs_dict.txt",
                              "можно\nнадо\n");
    }

    // The parameters the built-in pipeline gives (the dictionaries that are
    // only held are named but not registered), with "UseMorphForSynt",
    // "MaxSyntagmaSize" and, when given, "TtsLang".
    DataBranch parameters(const char* useMorphForSynt = "False", const char* maxSyntagmaSize = "0",
                          const char* language = nullptr)
    {
        DataBranch branch(env.allocator);
        for (const char* name : {"SyntagmaSpecialQuestionsDict", "SyntagmaConjunctionsDict", "SyntagmaPrepositionsDict",
                                 "SyntagmaDivisorConjunctionsDict", "SyntagmaParenthesisDict", "SyntagmaIntroductoryDict",
                                 "SyntagmaIndivisiblePhrasesDict", "ModalVerbsDict", "AGRightJoinDict"})
            branch.appendLeaf(name).value = name;
        branch.appendLeaf("MaxSyntagmaSize").value = maxSyntagmaSize;
        branch.appendLeaf("UseMorphForSynt").value = useMorphForSynt;
        if (language)
            branch.appendLeaf("TtsLang").value = language;
        return branch;
    }

    std::unique_ptr<SyntagmaDeterminationProcessor> syntagmaProcessor(const DataBranch& branch)
    {
        return std::make_unique<SyntagmaDeterminationProcessor>(env.allocator, resources, branch, "SyntagmaDetermination");
    }

private:
    template <typename T>
    void add(const char* name, const char* path, const char* lines)
    {
        db.blob(path, lines);
        addResource<T>(name, {{"path", path}});
    }
};

} } }

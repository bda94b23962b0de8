#pragma once

#include <base/memory/stl_allocator.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace tts { namespace engine {

class AllocatorBase;

namespace labToSpeech {

class HtsTextReader;

// The decision trees of one model (duration, a stream, a stream's global
// variance) read from its tree file the way hts_engine reads them, with what
// synthesis takes for granted: every branch a label can take ends in a leaf,
// a leaf names a pdf by a number from 1, and each state the synthesiser asks
// about has a tree for every label (else it reads outside its pdf table).
class HtsTreeFile
{
public:
    // An empty text is a model without a tree file.
    HtsTreeFile(AllocatorBase& allocator, std::string_view text);

    // Why the trees cannot be used, or null.
    const char* problem() const { return m_problem; }

    // The number of pdf tables the model has: one per tree, one without trees.
    std::size_t tableCount() const { return m_trees.empty() ? 1 : m_trees.size(); }

    // The highest pdf number the leaves of tree `table` name.
    std::size_t largestPdf(std::size_t table) const { return m_trees.empty() ? 1 : m_trees[table].largestPdf; }

    // True when some tree of the state answers for every label (or the
    // model has no tree, and one pdf table serves every state).
    bool servesEveryLabel(int state) const;

private:
    struct Tree
    {
        int state;
        bool forEveryLabel;
        std::size_t largestPdf;
    };

    // A node as the synthesiser keeps it while it reads a tree: its number
    // (0 for leaves), its pdf (0 for branches) and whether a line gave it a
    // question.
    struct Node
    {
        int index;
        std::size_t pdf;
        bool asks;
    };

    // Reads the tree whose header is `header` (a token with its state in
    // brackets); other tokens are skipped, as the synthesiser skips them.
    bool readTree(HtsTextReader& reader, std::string_view header);
    bool readBranches(HtsTextReader& reader);
    bool addChild(std::string_view token);
    bool fail(const HtsTextReader& reader, const char* problem);

    std::vector<Tree, StlAllocator<Tree>> m_trees;
    std::vector<Node, StlAllocator<Node>> m_nodes;
    const char* m_problem = nullptr;
};

} } }

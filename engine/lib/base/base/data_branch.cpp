/*
 * Holds a configuration tree whose nodes keep their leaves and child branches in deques drawn from
 * one allocator pointer, which appended children inherit. Lookups compare names exactly and return
 * the first match. appendLeaf and appendBranch assert that no entry of the name exists, while
 * findLeaf and findBranch log the missing name before failing an assertion.
 */
#include <base/data_branch.h>

#include <base/assert.h>
#include <base/log/log.h>

#include <string_view>

namespace tts { namespace engine {

DataBranch::DataBranch(AllocatorBase& allocator, const char* name)
    : m_allocator(&allocator)
    , m_leaves(StlAllocator<DataLeaf>(allocator))
    , m_branches(StlAllocator<DataBranch>(allocator))
    , m_name(name, allocator)
{
}

// A plain copy stays on the source's allocator.
DataBranch::DataBranch(const DataBranch& other) : DataBranch(other, *other.m_allocator) {}

// Delegating to the first constructor sets the allocator; then each leaf and branch is rebuilt on
// it, recursively, so the whole copied subtree lives on the given allocator.
DataBranch::DataBranch(const DataBranch& other, AllocatorBase& allocator)
    : DataBranch(allocator, other.m_name.c_str())
{
    for (const DataLeaf& leaf : other.m_leaves)
        m_leaves.emplace_back(leaf, allocator);
    for (const DataBranch& branch : other.m_branches)
        m_branches.emplace_back(branch, allocator);
}

DataBranch& DataBranch::operator=(const DataBranch& other)
{
    if (this != &other)
    {
        // The copy is built on this branch's own allocator before anything here changes, so a
        // throw during copying leaves this branch as it was. The old contents go away with the
        // copy.
        DataBranch copy(other, *m_allocator);
        m_leaves.swap(copy.m_leaves);
        m_branches.swap(copy.m_branches);
        m_name = copy.m_name;
    }
    return *this;
}

bool DataBranch::operator==(const DataBranch& other) const
{
    // Differing counts end the comparison before any search.
    if (m_name != other.m_name || m_branches.size() != other.m_branches.size() || m_leaves.size() != other.m_leaves.size())
        return false;
    for (const DataBranch& branch : m_branches)
    {
        // Children are matched by name in the other branch, so order does not matter; each matched
        // branch is compared recursively.
        const DataBranch* match = other.tryToFindBranch(branch.m_name.c_str());
        if (!match || !(branch == *match))
            return false;
    }
    for (const DataLeaf& leaf : m_leaves)
    {
        const DataLeaf* match = other.tryToFindLeaf(leaf.name.c_str());
        if (!match || match->value != leaf.value)
            return false;
    }
    return true;
}

DataLeaf& DataBranch::appendLeaf(const char* name)
{
    TTS_ASSERT(!tryToFindLeaf(name));
    return appendDistinctLeaf(name);
}

DataLeaf& DataBranch::appendDistinctLeaf(const char* name)
{
    // Adding at the end of a deque keeps references to earlier leaves valid.
    m_leaves.emplace_back(name, *m_allocator);
    return m_leaves.back();
}

DataBranch& DataBranch::appendBranch(const char* name)
{
    TTS_ASSERT(!tryToFindBranch(name));
    m_branches.emplace_back(*m_allocator, name);
    return m_branches.back();
}

const DataLeaf* DataBranch::tryToFindLeaf(const char* name) const
{
    const std::string_view wanted(name);
    for (const DataLeaf& leaf : m_leaves)
        if (leaf.name.view() == wanted)
            return &leaf;
    return nullptr;
}

DataLeaf* DataBranch::tryToFindLeaf(const char* name)
{
    // The non-const overloads forward to the const ones, so each search is written once.
    return const_cast<DataLeaf*>(static_cast<const DataBranch*>(this)->tryToFindLeaf(name));
}

const DataBranch* DataBranch::tryToFindBranch(const char* name) const
{
    const std::string_view wanted(name);
    for (const DataBranch& branch : m_branches)
        if (branch.m_name.view() == wanted)
            return &branch;
    return nullptr;
}

DataBranch* DataBranch::tryToFindBranch(const char* name)
{
    return const_cast<DataBranch*>(static_cast<const DataBranch*>(this)->tryToFindBranch(name));
}

const DataLeaf& DataBranch::findLeaf(const char* name) const
{
    const DataLeaf* leaf = tryToFindLeaf(name);
    if (!leaf)
    {
        // The name is logged first because the assertion below carries only the text "false".
        LogWriter(*m_allocator, SEVERITY_ERROR, "Base") << "There is no '" << name << "' list in databranch.";
        TTS_ASSERT(false);
    }
    return *leaf;
}

DataLeaf& DataBranch::findLeaf(const char* name)
{
    return const_cast<DataLeaf&>(static_cast<const DataBranch*>(this)->findLeaf(name));
}

const DataBranch& DataBranch::findBranch(const char* name) const
{
    const DataBranch* branch = tryToFindBranch(name);
    if (!branch)
    {
        LogWriter(*m_allocator, SEVERITY_ERROR, "Base") << "There is no '" << name << "' branch.";
        TTS_ASSERT(false);
    }
    return *branch;
}

DataBranch& DataBranch::findBranch(const char* name)
{
    return const_cast<DataBranch&>(static_cast<const DataBranch*>(this)->findBranch(name));
}

} }

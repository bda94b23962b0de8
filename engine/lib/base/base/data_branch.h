#pragma once

#include <base/memory/stl_allocator.h>
#include <base/string/string.h>

#include <deque>

namespace tts { namespace engine {

class AllocatorBase;

// A named text value of a configuration tree.
struct DataLeaf
{
    DataLeaf(const char* leafName, AllocatorBase& allocator) : name(leafName, allocator), value(allocator) {}
    DataLeaf(const DataLeaf& other, AllocatorBase& allocator) : name(other.name, allocator), value(other.value, allocator) {}

    String name;
    String value;
};

// A node of the configuration tree: named text leaves and named child
// branches, both in insertion order and unique by name within a branch.
// Configuration, processor and resource parameters and token descriptions
// are all DataBranch trees. References returned by the append operations
// stay valid while the branch lives (the lists never move their elements).
class DataBranch
{
public:
    using Leaves = std::deque<DataLeaf, StlAllocator<DataLeaf>>;
    using Branches = std::deque<DataBranch, StlAllocator<DataBranch>>;

    explicit DataBranch(AllocatorBase& allocator, const char* name = "");
    DataBranch(const DataBranch& other);
    DataBranch(const DataBranch& other, AllocatorBase& allocator);
    DataBranch& operator=(const DataBranch& other);

    // Equal names, and the same leaves and branches by name, in any order.
    bool operator==(const DataBranch& other) const;
    bool operator!=(const DataBranch& other) const { return !(*this == other); }

    DataLeaf& appendLeaf(const char* name);
    DataBranch& appendBranch(const char* name);
    // appendLeaf without the search for a leaf of the same name, for writers
    // whose names are distinct by construction (a token with fifty fields
    // would otherwise pay a search per field).
    DataLeaf& appendDistinctLeaf(const char* name);

    const DataLeaf* tryToFindLeaf(const char* name) const;
    DataLeaf* tryToFindLeaf(const char* name);
    const DataBranch* tryToFindBranch(const char* name) const;
    DataBranch* tryToFindBranch(const char* name);

    // Missing entries are logged and fail an assertion.
    const DataLeaf& findLeaf(const char* name) const;
    DataLeaf& findLeaf(const char* name);
    const DataBranch& findBranch(const char* name) const;
    DataBranch& findBranch(const char* name);

    const String& name() const { return m_name; }
    const Leaves& leaves() const { return m_leaves; }
    const Branches& branches() const { return m_branches; }
    AllocatorBase& allocator() const { return *m_allocator; }

private:
    AllocatorBase* m_allocator;
    Leaves m_leaves;
    Branches m_branches;
    String m_name;
};

} }

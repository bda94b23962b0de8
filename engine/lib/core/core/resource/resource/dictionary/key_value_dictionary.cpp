/*
 * Loads an XML blob of key/value pairs and answers lookups by key. The constructor reads the whole
 * blob as text and parses it with pugixml. Each element adds its key to m_keys together with the
 * index its value is about to take in m_values, so the index and the deque stay aligned in
 * document order. A lookup takes the first entry for the key and copies its value out.
 */
#include <core/resource/resource/dictionary/key_value_dictionary.h>

#include <base/assert.h>
#include <base/file/blob_file.h>
#include <core/resource/resource/resource_files.h>
#include <core/tools/parameters.h>

#include <pugixml.hpp>

#include <cstring>

namespace tts { namespace engine {

namespace {

bool isElement(const pugi::xml_node& node, const char* name)
{
    // Comment and text nodes fail the type check, so they are reported just like elements with a
    // wrong name.
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

}

KeyValueDictionary::KeyValueDictionary(AllocatorBase& allocator, const char* name, ResourceManager& resources,
                                       FileSystemInterface& fileSystem, const DataBranch& parameters)
    : ResourceBase(allocator, kType, name)
    , m_values(StlAllocator<String>(allocator))
    , m_keys(allocator)
{
    String text(allocator);
    BlobFile(rootFileSystem(fileSystem), parameters::text(parameters, "path")).readText(text);
    load(text);
}

bool KeyValueDictionary::find(const String& key, String& value) const
{
    // Cleared before the lookup, so on a miss the caller gets an empty value.
    value.clear();
    const IndexPosition pair = m_keys.findFirst(key.view());
    if (!pair.isSet())
        return false;
    // The index holds positions in m_values, because load files each key under the size of
    // m_values just before that key's value is pushed.
    value = m_values[pair.getPosition()];
    return true;
}

void KeyValueDictionary::load(const String& text)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result)
    {
        log().error() << "Xml parse error: " << result.description();
        TTS_ASSERT(false && "Xml parse error.");
    }
    // A document without the root would otherwise load as an empty
    // dictionary, hiding the mistake.
    const pugi::xml_node root = document.child("root");
    if (!root)
    {
        log().error() << "Wrong xml format. There is not 'root' node in document.";
        TTS_ASSERT(false && "Wrong xml format. There is not 'root' node in document.");
    }
    // Children are taken in document order, so a repeated key keeps every pair, but find returns
    // the value of the first.
    for (const pugi::xml_node& element : root.children())
    {
        if (!isElement(element, "element"))
        {
            log().error() << "Wrong xml format. There are not 'element' nodes in root.";
            TTS_ASSERT(false && "Wrong xml format. There are not 'element' nodes in root.");
        }
        const pugi::xml_node key = element.child("key");
        if (!key)
        {
            log().error() << "Wrong xml format. There is not 'key' node in 'element' one.";
            TTS_ASSERT(false && "Wrong xml format. There is not 'key' node in 'element' one.");
        }
        const pugi::xml_node value = element.child("value");
        if (!value)
        {
            log().error() << "Wrong xml format. There is not 'value' node in 'element' one.";
            TTS_ASSERT(false && "Wrong xml format. There is not 'value' node in 'element' one.");
        }
        // m_values.size() is the index the value takes on the next line; for the third element it
        // is 2. A key with no text is filed under the empty key, because pugixml's text().get()
        // returns "" in that case.
        m_keys.add(key.text().get(), m_values.size());
        m_values.emplace_back(value.text().get(), allocator());
    }
}

} }

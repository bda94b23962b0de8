#pragma once

#include <core/data/token_ptr.h>

namespace tts { namespace engine {

// Told of every edit of a token list (diagnostics use it).
class TokenListActionListener
{
public:
    virtual ~TokenListActionListener() = default;
    // `token` was inserted directly after `after` (null: at the front).
    virtual void onAddAfter(const TokenPtr<TokenBase>& after, const TokenPtr<TokenBase>& token) = 0;
    // `token` was unlinked.
    virtual void onRemove(const TokenPtr<TokenBase>& token) = 0;
};

// A listener that ignores every edit.
class NullTokenListActionListener : public TokenListActionListener
{
public:
    void onAddAfter(const TokenPtr<TokenBase>&, const TokenPtr<TokenBase>&) override {}
    void onRemove(const TokenPtr<TokenBase>&) override {}
};

} }

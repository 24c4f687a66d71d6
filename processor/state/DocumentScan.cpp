#include "processor/state/DocumentScan.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include <strings.h>

namespace
{
bool isXmlBlank (char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The framework's name characters, and every byte of a character beyond ASCII.
bool isNameCharacter (char c)
{
    const auto byte = (unsigned char) c;
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_'
           || byte == '-' || byte == ':' || byte == '.' || byte >= 0x80;
}

bool isHexDigit (char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A lexer for the strict XML that our files are, walked without recursion. Wherever it accepts
// a document the framework's parser reads the same markup, so that the depth found here bounds
// the depth of the parser's recursion.
class XmlScanner
{
public:
    explicit XmlScanner (const char* text)
        : at (text)
    {
    }

    bool isCompleteShallowElement()
    {
        skipProlog();
        if (*at != '<' || ! isNameCharacter (at[1]))
            return false;

        for (int depth = 0;;)
        {
            const auto markup = readMarkup();
            if (markup == Markup::broken)
                return false;
            if (markup == Markup::opened && ++depth > DocumentScan::maximumNesting)
                return false;
            if (markup == Markup::closed && --depth <= 0)
                return true;
            if (markup == Markup::empty && depth == 0)
                return true;
        }
    }

private:
    enum class Markup
    {
        broken,
        opened, // a start tag
        empty,  // an element that closed itself
        closed, // an end tag
        other   // text, a comment or CDATA
    };

    bool startsWith (const char* prefix) const { return std::strncmp (at, prefix, std::strlen (prefix)) == 0; }

    // Skips a comment, CDATA section or declaration that starts here. The end is looked for
    // after the opening, as the parser looks for it: "<!-->" opens a comment, it is not one.
    bool skipSection (const char* opening, const char* closing)
    {
        const auto* found = std::strstr (at + std::strlen (opening), closing);
        if (found == nullptr)
            return false;

        at = found + std::strlen (closing);
        return true;
    }

    bool skipBlanks()
    {
        const auto* start = at;
        while (isXmlBlank (*at))
            ++at;
        return at != start;
    }

    bool skipName()
    {
        const auto* start = at;
        while (isNameCharacter (*at))
            ++at;
        return at != start;
    }

    // Blanks, comments and one XML declaration at the start.
    void skipProlog()
    {
        skipBlanks();
        if (startsWith ("<?xml") && ! skipSection ("<?", "?>"))
            return;

        for (skipBlanks(); startsWith ("<!--") && skipSection ("<!--", "-->");)
            skipBlanks();
    }

    Markup readMarkup()
    {
        if (*at == '\0')
            return Markup::broken;

        if (*at == '&')
            return skipReference() ? Markup::other : Markup::broken;

        if (*at != '<')
        {
            ++at;
            return Markup::other;
        }

        if (startsWith ("<!--"))
            return skipSection ("<!--", "-->") ? Markup::other : Markup::broken;
        if (startsWith ("<![CDATA["))
            return skipSection ("<![CDATA[", "]]>") ? Markup::other : Markup::broken;
        if (startsWith ("</"))
            return readEndTag();

        return readStartTag();
    }

    Markup readEndTag()
    {
        at += 2;
        if (! skipName())
            return Markup::broken;

        skipBlanks();
        return *at++ == '>' ? Markup::closed : Markup::broken;
    }

    Markup readStartTag()
    {
        ++at;
        if (! skipName())
            return Markup::broken;

        for (;;)
        {
            const auto blanks = skipBlanks();

            if (startsWith ("/>"))
            {
                at += 2;
                return Markup::empty;
            }

            if (*at == '>')
            {
                ++at;
                return Markup::opened;
            }

            if (! blanks || ! skipAttribute())
                return Markup::broken;
        }
    }

    bool skipAttribute()
    {
        if (! skipName())
            return false;

        skipBlanks();
        if (*at++ != '=')
            return false;

        skipBlanks();
        const auto quote = *at++;
        if (quote != '"' && quote != '\'')
            return false;

        while (*at != quote)
        {
            if (*at == '&')
            {
                if (! skipReference())
                    return false;
            }
            else if (*at == '\0' || *at == '<')
            {
                return false;
            }
            else
            {
                ++at;
            }
        }
        ++at;
        return true;
    }

    // One of the five predefined entities, or a reference to a Unicode character that UTF-8 can
    // carry (no surrogate, nothing above U+10FFFF).
    bool skipReference()
    {
        ++at;
        if (*at != '#')
        {
            for (const auto* entity : { "amp;", "lt;", "gt;", "quot;", "apos;" })
                if (strncasecmp (at, entity, std::strlen (entity)) == 0)
                {
                    at += std::strlen (entity);
                    return true;
                }
            return false;
        }

        ++at;
        const auto hexadecimal = *at == 'x' || *at == 'X';
        if (hexadecimal)
            ++at;

        std::uint32_t code = 0;
        int digits = 0;
        for (; hexadecimal ? isHexDigit (*at) : (*at >= '0' && *at <= '9'); ++at, ++digits)
        {
            const auto digit = *at <= '9' ? *at - '0' : (*at | 0x20) - 'a' + 10;
            code = code * (hexadecimal ? 16u : 10u) + (std::uint32_t) digit;
            if (digits == 8)
                return false;
        }

        const auto isCharacter = code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        return digits > 0 && *at++ == ';' && isCharacter;
    }

    const char* at;
};
} // namespace

bool DocumentScan::isCompleteShallowXml (const char* text) { return XmlScanner (text).isCompleteShallowElement(); }

bool DocumentScan::isShallowJson (const char* text)
{
    // Strings are skipped as the framework's parser reads them; wherever the two part ways,
    // the parser has already stopped with an error.
    char quote = 0;
    int depth = 0;

    for (const auto* at = text; *at != '\0'; ++at)
    {
        if (quote != 0)
        {
            if (*at == '\\' && at[1] != '\0')
                ++at;
            else if (*at == quote)
                quote = 0;
        }
        else if (*at == '"' || *at == '\'')
        {
            quote = *at;
        }
        else if (*at == '{' || *at == '[')
        {
            if (++depth > maximumNesting)
                return false;
        }
        else if ((*at == '}' || *at == ']') && --depth <= 0)
        {
            return true; // the parser reads no further than the first complete value
        }
    }
    return true;
}

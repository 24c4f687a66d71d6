#pragma once

// Cheap checks made before a document reaches the framework's parsers, which recurse once per
// level of nesting and so overflow the stack on a document nested a few thousand levels deep,
// and which hand back whatever they read of a document that was cut short.
struct DocumentScan
{
    // Our documents nest one level deep (XML: one element; JSON: one object). Anything past
    // this comes from a damaged or hostile file, yet it leaves room for other XML lying in a
    // preset folder.
    static constexpr int maximumNesting = 32;

    // Whether text (up to its zero byte) is one complete, well-formed XML element nested at
    // most maximumNesting deep, with nothing before it but blanks, comments and an XML
    // declaration. Refused are documents cut short, DTDs, processing instructions, markup or
    // broken references in attribute values and character references to no character. Text
    // after the element is never looked at, by the parser either.
    static bool isCompleteShallowXml (const char* text);

    // Whether the JSON in text (up to its zero byte) is nested at most maximumNesting deep.
    static bool isShallowJson (const char* text);
};

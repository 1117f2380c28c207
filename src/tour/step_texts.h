#pragma once
// Texts the steps take whole from other windows' content, joined with the run's line break.
#include <QString>

namespace vt::tour {

// A song page as the disc-texts window writes it ("3"), with the supplied words when there are any.
QString songPage(const QString& track, const QString& lineBreak);

// Paragraphs of an encyclopedia page: "TopicLibro#1-3" (counted from 1, both ends included),
// "TopicLibro#4", or "TopicLibro" for all of them.
QString topicParagraphs(const QString& ref, const QString& lineBreak);

} // namespace vt::tour

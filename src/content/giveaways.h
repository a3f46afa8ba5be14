#pragma once

#include "content/course.h"

namespace moxa {

/// The word of `asked`, other than those of `own`, that a child can read in a sentence that stands on the screen while
/// the lesson asks for its words; null if there is none. `shown` is the sentence as the child sees it, with any blanked
/// word already taken out; `own` are the words that it names on purpose.
///
/// A word is read in a sentence whole, in its plural or its other forms ("cups", "snows", "snowy", "sunny"), by what a
/// child calls it ("Mom", "puppy"), or as one of the two words that a compound is made of, on either side ("cup" in
/// "cupboard", "brush" in "toothbrush", "tooth" in "toothpaste" against "toothbrush"). A key of two words is read by
/// either of them ("stop" for "bus stop"). Letters that only happen to spell a word ("pen" in "open", "bus" in "busy")
/// are not read: the compounds are those of content/tables/compounds.yaml, and the names and the words that only end
/// like a "-y" form those of content/tables/forms.yaml.
const Word* answerReadIn(const std::string& shown, const List<Word>& own, const List<Word>& asked);

/// Fails `sentence` when a child can read another answer of its lesson in it, as `answerReadIn` tells.
void refuseGivenAway(const Entry& sentence, const std::string& shown, const List<Word>& own, const List<Word>& asked);

/// Fails the lesson's title when a child can read one of its answers in it. For a game in which the child types or
/// reads the answers: its title stays on the screen, and the child could copy the letters.
void refuseTitleGivingAway(const Lesson& lesson);

}  // namespace moxa

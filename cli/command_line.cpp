// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "catalogue.h"
#include "duplicator.h"

namespace ferrowick {
namespace {

// The core's lines end in CR LF, as a Windows box wants them; a console's and a log's in LF.
std::u16string Lines(std::u16string_view text) {
  // Every CR is dropped and every LF kept, so "a\r\nb" becomes "a\nb". The result is never longer
  // than the input, which is why the reserve uses the input's size.
  std::u16string lines;
  lines.reserve(text.size());
  for (const char16_t c : text) {
    if (c != u'\r') lines += c;
  }
  return lines;
}

// On one line: a window's box puts a blank line after its first sentence.
std::u16string OneLine(std::u16string_view text) {
  // Each pair of LFs becomes one space, and a lone LF is kept. For example, "A.\n\nB" gives "A.
  // B", and "A\n\n\nB" gives "A \nB", since the skip consumes only the second LF of the pair.
  std::u16string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool blank = text[at] == u'\n' && at + 1 < text.size() && text[at + 1] == u'\n';
    line += blank ? u' ' : text[at];
    at += blank ? 1 : 0;
  }
  return line;
}

}  // namespace

// Whether to prompt is settled once: only when the line leaves consent to be asked and the console
// is interactive, so --yes, --no or a console that is not interactive never gets a prompt. The
// boxes start from the parsed line, with the status empty.
CommandLineHost::CommandLineHost(const CommandLine& line, Console& console)
    : console_(console),
      consent_(line.consent),
      suffix_(line.suffix),
      ask_(line.consent == CommandLine::Consent::Ask && console.Interactive()) {
  text_[Box::File] = line.file;
  text_[Box::Copies] = line.copies;
  text_[Box::Prefix] = line.start;
  text_[Box::Dir] = line.folder;
  text_[Box::Status] = {};
}

// Ending the progress line first keeps a status line from being written over the end of a progress
// line on the same terminal.
void CommandLineHost::AppendStatusLine(std::u16string_view line) {
  console_.EndProgress();  // the log and the progress line may share one terminal
  console_.Write(Console::Stream::Out, Lines(line));
}

// Setting badInput_ makes Run return 2, whatever the run made afterwards.
void CommandLineHost::ShowMessage(const std::u16string& text) {
  console_.Write(Console::Stream::Err, Lines(text));
  badInput_ = true;
}

void CommandLineHost::Say(const std::u16string& text) {
  // After the status lines it follows, where both streams go to one place.
  console_.Flush();
  console_.EndProgress();
  console_.Write(Console::Stream::Err, u"ferrowick: " + Lines(text) + u"\n");
}

// Three outcomes. Under --yes the answer is Yes, with nothing said. Without a prompt the refusal
// is said, worded for --no or for a console that cannot be asked, and `once` turns it into NoToAll
// so the question is not raised again. Otherwise the user picks, and the end of input counts as
// Stop.
Answer CommandLineHost::Consent(TerminalWord refused, TerminalWord refusedWithHint,
                                const std::u16string& name, const std::u16string& question,
                                const std::vector<words::Choice>& choices, bool once) {
  if (consent_ == CommandLine::Consent::Yes) return Answer::Yes;
  if (!ask_) {
    Say(catalogue::Arg(words::Of(consent_ == CommandLine::Consent::No ? refused : refusedWithHint),
                       {name}));
    return once ? Answer::NoToAll : Answer::No;
  }
  return static_cast<Answer>(Ask(question, choices, int(Answer::Stop)));
}

Answer CommandLineHost::AskReplace(const ReplaceQuestion& question) {
  // Each file kept is named.
  return Consent(TerminalWord::NotReplaced, TerminalWord::NotReplacedAsked,
                 words::Shown(question.target), words::ReplaceQuestion(question),
                 words::ReplaceChoices(), false);
}

Answer CommandLineHost::AskCreateFolder(const std::u16string& folder) {
  // The run's copies all go to one folder: it is named once.
  return Consent(TerminalWord::FolderNotMade, TerminalWord::FolderNotMadeAsked,
                 words::Shown(folder), words::FolderQuestion(folder), words::FolderChoices(), true);
}

// Refused without --yes, terminal or not: the fact is all there is to say.
Answer CommandLineHost::AskStallingFolder(const std::u16string& folder, int count) {
  // This one is refused even on an interactive terminal: only --yes lets the copies go there.
  if (consent_ == CommandLine::Consent::Yes) return Answer::Yes;
  Say(catalogue::Arg(catalogue::translate("ferrowick::Terminal",
                                          "no copy made: %1 (--yes makes them there all the same)"),
                     {words::StallingFolder(folder, count)}));
  return Answer::No;
}

ErrorAnswer CommandLineHost::ReportError(const NotMade& failure) {
  const std::u16string text = OneLine(words::Item(failure));
  // Only a failed copy, on an interactive console that has not been interrupted, is asked about.
  // Every other failure is said on one line and skipped.
  if (failure.of != NotMade::Of::Copy || !ask_ || console_.Interrupted()) {
    Say(text);
    return ErrorAnswer::Skip;
  }
  return static_cast<ErrorAnswer>(Ask(text, words::ErrorChoices(), int(ErrorAnswer::Stop)));
}

// Notes are not failures.
void CommandLineHost::ReportNote(const RunNote& note) { Say(OneLine(words::Report(note))); }

void CommandLineHost::ReportUnmade(std::size_t count, const std::vector<NotMade>& first,
                                   bool more) {
  Say(words::Unmade(count, first, more));
}

// Asked every frame from the start of a run, so that an interrupt stops a large copy at once;
// shown once the run has lasted a second, as the window's display is.
ProgressAnswer CommandLineHost::Progress(const RunProgress& p) {
  // The status lines so far, in one write a frame rather than one a copy.
  console_.Flush();
  // The interrupt is checked after the flush, so the status lines written before the stop are
  // already out.
  if (console_.Interrupted()) return ProgressAnswer::Stop;
  // Nothing is shown in the first second unless the run is already writing. For example, a frame
  // at 0.4 s of counting returns Go without a line, while the writing phase shows at once.
  if (p.seconds < 1 && !p.writing) return ProgressAnswer::Go;
  std::u16string line = words::Writing();
  if (!p.writing) {
    line = words::Count(p);
    if (const std::u16string pace = words::Pace(p); !pace.empty()) line += u", " + pace;
  }
  console_.ShowProgress(line);
  return ProgressAnswer::Go;
}

// The key of each choice is the character after '&', folded by the console, and is shown in
// brackets: "&Yes" becomes "[Y]es". A caption with no '&', or with '&' as its last character, has
// no key and cannot be chosen.
int CommandLineHost::Ask(const std::u16string& question, const std::vector<words::Choice>& choices,
                         int onEnd) {
  console_.EndProgress();
  console_.Flush();
  std::u16string prompt = u"\n" + Lines(question) + u"\n";
  std::vector<std::u16string> keys;
  for (const words::Choice& choice : choices) {
    std::u16string caption = choice.caption;
    const auto at = caption.find(u'&');
    keys.push_back(at != std::u16string::npos && at + 1 < caption.size()
                       ? console_.Folded(caption.substr(at + 1, 1))
                       : std::u16string());
    if (!keys.back().empty()) {
      // The two characters "&Y" are replaced by the three characters "[Y]".
      const char16_t key[] = {u'[', caption[at + 1], u']'};
      caption.replace(at, 2, key, 3);
    }
    prompt += u" " + caption;
  }
  for (;;) {
    console_.Write(Console::Stream::Err, prompt + u"? ");
    const std::optional<std::u16string> answer = console_.ReadLine();
    // An interrupt or the end of input gives the caller's default, after a newline so the next
    // output starts on a fresh line.
    if (console_.Interrupted() || !answer) {
      console_.Write(Console::Stream::Err, u"\n");
      return onEnd;
    }
    const std::size_t first = answer->find_first_not_of(u" \t");
    // A blank answer asks again. Otherwise only the first non-blank character is compared, and an
    // unknown key also loops back to the prompt.
    if (first == std::u16string::npos) continue;
    const std::u16string given = console_.Folded(std::u16string_view(*answer).substr(first, 1));
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (!keys[i].empty() && given == keys[i]) return choices[i].answer;
    }
  }
}

// The exit status is decided in this order: 2 for bad input, then the interrupt's own status, then
// 0 or 1.
int CommandLineHost::Run(FileCopier& copier, char16_t separator) {
  Duplicator duplicator(*this, copier, separator);
  duplicator.Run();
  console_.Flush();
  if (badInput_) return 2;
  const Duplicator::Tally& run = duplicator.Last();
  // A short run is summed up before its status is chosen, even when interrupted. For example, 3
  // made out of 5 is said.
  if (run.made < run.count) Say(words::Said(RunEnded(run.count, run.tried, run.made, run.folder)));
  if (console_.Interrupted()) return console_.InterruptedStatus();
  // Every copy made but not durable still gives 1.
  return run.made == run.count && run.durable ? 0 : 1;
}

// A plan with a refusal gives 2. A refusal to take back, or any answer other than Yes, gives 1. At
// the end of input the prompt defaults to No.
int CommandLineHost::TakeBack(RunUndo& undo) {
  const TakeBackPlan plan = undo.Plan();
  if (plan.refusal != TakeBackPlan::Refusal::None) {
    Say(words::NothingToTakeBack(plan));
    return 2;
  }
  const std::u16string folder = words::Shown(plan.folder);
  if (consent_ != CommandLine::Consent::Yes) {
    if (!ask_) {
      Say(catalogue::Arg(
          words::Of(consent_ == CommandLine::Consent::No ? TerminalWord::NotTakenBack
                                                         : TerminalWord::NotTakenBackAsked),
          {folder}));
      return 1;
    }
    const std::vector<words::Choice> choices = {{words::Of(RunWord::Yes), int(Answer::Yes)},
                                                {words::Of(RunWord::No), int(Answer::No)}};
    if (static_cast<Answer>(Ask(words::TakeBackQuestion(plan), choices, int(Answer::No))) !=
        Answer::Yes) {
      return 1;
    }
  }
  const TakenBack taken = undo.TakeBack();
  // Each path left alone or sent elsewhere is named on stderr, and the summary goes to stdout.
  for (const std::u16string& path : taken.changed) Say(words::KeptChanged(path));
  for (const std::u16string& path : taken.inTrash) Say(words::LeftInTrash(path));
  for (const std::u16string& path : taken.inBin) Say(words::InRecycleBin(path));
  for (const TakenBack::Failure& failure : taken.failed) {
    Say(words::Shown(failure.path) + u": " + catalogue::SystemText(failure.code));
  }
  console_.Write(Console::Stream::Out, words::TakenBackSummary(taken) + u"\n");
  console_.Flush();
  // The exit is 0 only when everything was taken back and the plan had no file it could not keep.
  return taken.Whole() && plan.notKept == 0 ? 0 : 1;
}

// The checks run in order: a refused line (2), then help, then version. Only after those is a host
// made, for undo or for the copy callback.
int RunCommandLine(const CommandLine& line, Console& console, const std::u16string& help,
                   const std::function<int(CommandLineHost&)>& copy, RunUndo& undo) {
  if (!line.refusal.empty()) {
    console.Write(Console::Stream::Err,
                  u"ferrowick: " + line.refusal + u"\n" + words::Of(TerminalWord::TryHelp) + u"\n");
    return 2;
  }
  if (line.help) {
    console.Write(Console::Stream::Out, help);
    console.Flush();
    return 0;
  }
  if (line.version) {
    console.Write(Console::Stream::Out, u"ferrowick " FERROWICK_VERSION u"\n");
    console.Flush();
    return 0;
  }
  CommandLineHost host(line, console);
  return line.undo ? host.TakeBack(undo) : copy(host);
}

}  // namespace ferrowick

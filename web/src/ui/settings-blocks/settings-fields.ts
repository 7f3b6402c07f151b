// The field looks of the settings panels' edit forms: a small upper-case
// label, a 38 px single-line field and a several-line field that keeps its
// size.
import { field } from "../design/recipes";
import { FIELD_LABEL_CLASS } from "../sections/section-widgets";

export const settingsLabelStyle = FIELD_LABEL_CLASS;

export const settingsInputStyle = field;

export const settingsTextAreaStyle =
  "min-h-[80px] w-full resize-none rounded-md border border-input bg-background px-3 py-2 text-sm text-foreground outline-none focus:ring-2 focus:ring-primary/50 disabled:cursor-not-allowed disabled:opacity-50";

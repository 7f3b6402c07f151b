// The cards' texts, translated once per key and language for the whole
// chart: hundreds of cards ask for the same dozen button titles, and each
// lookup through the translator costs more than drawing the text itself.
import i18next from "i18next";
import { createContext, useContext } from "react";

export type CardTexts = (key: string, options?: Record<string, unknown>) => string;

type Translate = (key: string, options?: Record<string, unknown>) => string;

// A text with options (a count, a name) is asked for afresh; a key the
// translations do not hold yet is not kept, so it is looked up again once
// they arrive.
export function cachedTexts(t: Translate, exists: (key: string) => boolean): CardTexts {
  const known = new Map<string, string>();
  return (key, options) => {
    if (options) return t(key, options);
    const kept = known.get(key);
    if (kept !== undefined) return kept;
    const text = t(key);
    if (exists(key)) known.set(key, text);
    return text;
  };
}

export const CARD_NAMESPACES = ["organization", "team", "common"] as const;

type Translator = { exists: (key: string, options?: { ns?: readonly string[] }) => boolean };

// Whether a key is held is asked of the cards' own namespaces: the
// translator's default ones hold none of the chart's keys, and a key never
// found held would be translated afresh on every card's every drawing.
export function chartTexts(t: Translate, translator: Translator): CardTexts {
  return cachedTexts(t, (key) => translator.exists(key, { ns: CARD_NAMESPACES }));
}

export const CardTextsContext = createContext<CardTexts | null>(null);

// Cards drawn outside the chart's view (in tests of a card alone) read the
// translator directly.
const direct: CardTexts = (key, options) => i18next.t(key, { ns: CARD_NAMESPACES, ...options });

export function useCardTexts(): CardTexts {
  return useContext(CardTextsContext) ?? direct;
}

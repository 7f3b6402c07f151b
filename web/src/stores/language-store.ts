// The interface language ("en" or "bg"), kept under `corvane_language` and
// started from the same value as the translation library. `setLanguage` also
// tells the other window (`language-changed`); `applyLanguage` takes the other
// window's change without sending it back.
import i18n from "i18next";
import { create } from "zustand";

import { isLanguage, LANGUAGE_STORAGE_KEY, storedLanguage, type Language } from "../i18n/namespaces";
import { emit } from "../native/bridge";
import { keepLocal } from "./session-keeping";

type LanguageState = {
  language: Language;
  setLanguage(language: Language): void;
  applyLanguage(language: Language): void;
};

export const useLanguageStore = create<LanguageState>((set) => {
  function take(language: Language): boolean {
    if (!isLanguage(language)) return false;
    keepLocal(LANGUAGE_STORAGE_KEY, language);
    i18n.changeLanguage(language).catch(() => undefined);
    set({ language });
    return true;
  }
  return {
    language: storedLanguage(),
    setLanguage(language) {
      if (take(language)) emit("language-changed", { language }).catch(() => undefined);
    },
    applyLanguage(language) {
      take(language);
    },
  };
});

// The texts the document views share: a failure's message and the counts
// in the interface language's digit grouping.
import { errorMessage } from "../../../api/api-error";
import { localeTag } from "../../../lib/date-locale";
import { aiErrorMessageKey } from "../ai-errors";

type Translate = (key: string, options?: Record<string, unknown>) => string;

export function docFailureText(error: unknown, t: Translate, fallbackKey: string): string {
  const key = aiErrorMessageKey(error);
  return key ? t(key) : errorMessage(error, t(fallbackKey));
}

export function groupedCount(value: number): string {
  return new Intl.NumberFormat(localeTag()).format(value);
}

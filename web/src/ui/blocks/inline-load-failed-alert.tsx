// A strip above a page's content that says a list could not be read and asks
// again, while whatever did load stays on the page below it.
import { buttonSecondary } from "../design/recipes";

export type InlineLoadFailedAlertProps = { message: string; retryLabel: string; onRetry: () => void };

export function InlineLoadFailedAlert({ message, retryLabel, onRetry }: InlineLoadFailedAlertProps) {
  return (
    <div role="alert" className="flex items-center gap-3 rounded-md border border-destructive/40 bg-destructive/10 px-4 py-2 text-sm">
      <span className="flex-1">{message}</span>
      <button type="button" className={buttonSecondary} onClick={onRetry}>
        {retryLabel}
      </button>
    </div>
  );
}

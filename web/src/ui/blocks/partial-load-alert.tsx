// A line over figures that were summed from several reads, saying some of
// them failed (so the sums are short) and offering to read them again.
export type PartialLoadAlertProps = { message: string; retryLabel: string; onRetry: () => void };

export function PartialLoadAlert({ message, retryLabel, onRetry }: PartialLoadAlertProps) {
  return (
    <p role="alert" className="flex flex-wrap items-center gap-2 rounded-md border border-destructive/40 bg-destructive/10 px-3 py-2 text-sm text-destructive">
      {message}
      <button type="button" className="font-medium underline" onClick={onRetry}>
        {retryLabel}
      </button>
    </p>
  );
}

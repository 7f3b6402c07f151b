// Keeps a failing page from taking the window down: the error is logged and a
// card with the message and "Try Again" (or the given fallback) is shown.
// `onRetry` runs before "Try Again" draws the children afresh, for a child
// that must forget its failure first.
import { AlertTriangle } from "lucide-react";
import { Component, type ErrorInfo, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, card } from "../design/recipes";

export type ErrorBoundaryProps = { children: ReactNode; fallback?: ReactNode; onRetry?: () => void };

type State = { error: unknown; failed: boolean };

export class ErrorBoundary extends Component<ErrorBoundaryProps, State> {
  override state: State = { error: null, failed: false };

  static getDerivedStateFromError(error: unknown): State {
    return { error, failed: true };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("[ErrorBoundary] Caught error:", error, info.componentStack);
  }

  private retry(): void {
    this.props.onRetry?.();
    this.setState({ error: null, failed: false });
  }

  override render(): ReactNode {
    if (!this.state.failed) return this.props.children;
    if (this.props.fallback !== undefined) return this.props.fallback;
    return <ErrorCard error={this.state.error} onRetry={() => this.retry()} />;
  }
}

function ErrorCard({ error, onRetry }: { error: unknown; onRetry: () => void }) {
  const { t } = useTranslation("common");
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  return (
    <div role="alert" className={`${card} mx-auto my-10 flex max-w-md flex-col items-center gap-3 p-6 text-center`}>
      <AlertTriangle aria-hidden="true" className="h-8 w-8 text-amber" />
      <p className="text-base font-semibold text-foreground">{t("somethingWentWrong")}</p>
      {message ? <p className="text-sm break-words text-muted-foreground select-text">{message}</p> : null}
      <button type="button" className={buttonPrimary} onClick={onRetry}>
        {t("tryAgain")}
      </button>
    </div>
  );
}

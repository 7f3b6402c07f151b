/**
 * The dashboard's header row: quick actions for the signed-in person.
 * Renders on the UI thread only; all data comes through the query cache.
 */
export function DashboardHeader() {
  return <header className="flex h-10 shrink-0 items-center gap-2 px-3" />;
}

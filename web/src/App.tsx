export function App() {
  return (
    <main className="app">
      <h1 className="app-name">Corvane</h1>
    </main>
  );
}

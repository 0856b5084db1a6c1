import { render } from 'preact';
import { Aplicativo } from './Aplicativo';

// The style sheet (estilo.css imports the rest).
import.meta.glob('./estilo/estilo.css', { eager: true });

render(<Aplicativo />, document.getElementById('root')!);

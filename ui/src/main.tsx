import { render } from 'preact';
import { Aplicativo } from './Aplicativo';
import './estilo/estilo.css';

render(<Aplicativo />, document.getElementById('root')!);
